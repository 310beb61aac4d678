#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace lumetra {

// The program's style keeps the icons of its message boxes, their buttons and the frame's windows
// once made. The platform's style looks each one up in the desktop's icon theme, searching its
// folders, every time a box or window opens; the sign-in's question would wait for that search.
class KeptIconStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  mutable QHash<StandardPixmap, QIcon> kept_;
  mutable QString keptTheme_;  // the icon theme the kept icons come from
};

// Makes the kept icons at the sizes their windows show them, one icon per turn of the event loop,
// so that the first box and the frame's windows open at once. For the time a window waits for
// its user.
void MakeKeptIconsAhead();

}  // namespace lumetra
