<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ExerciseText</name>
    <message>
        <source>In a sixth-grade class of 10 students, a &apos;guest who&apos; sociometric technique was administrated to assess the degress of positive peer relationships for each student. The scores were as follows. What is the mean of the score?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the mean, the sum of sqared deviation, the variance and the standard deviation for the following grade-placement scores for a standard reading test. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a normal distribution for which the mean is 30.1 and standard deviation is 2.15. What is the z-score if X = 34.4?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a normal distribution with a mean 38.7, standard deviation 9.1, estimate the probability that a value will fall below 29.6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A normal distribution has a mean of 133 with a standard deviation of 20. Determine a number such that 84 % of all scores will fall below that score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the area under the normal curve between z = -1.34 and z = 0.84.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tota_Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum_of_Squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard_Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z_Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z_Score1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z_Score2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent_Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent_Below1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent_Below2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent_Between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is Right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is Wrong.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackText</name>
    <message>
        <source>The value for the given information is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected a right given variable, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But you must provide its value at the same time. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given information is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to collect all the given information first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable, %1, is missing. Please add it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Goal is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to find the goal of the problem first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goal, %1, should be added on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given information is Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable of the given information, %1, is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But its value is wrong. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal is wrongly selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected a wrong goal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goal, %1, is wrong. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected a wrong given information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable, %1, is wrong. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulation, your final solution is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your final solution is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But the subgoal topic, %1, is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may remove this subgoal and use Guide again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And all your subgoals&apos; topics are right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But the value for the topic, %1, is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may Change the value of this subgoal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have done a good job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But you didn&apos;t write down some intermediate steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to add these steps as subgoals?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your final solution is right..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But you didn&apos;t write down the value for a topic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may add the value to the subgoal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subgoal topic is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected %1 as a subgoal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This subgoal topic is not right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to figure out the correct one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subgoal value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All your subgoals&apos; topics are right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to correct the value of the subgoal now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the subgoal topics is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have found all the given information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final goal is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to figure out a subgoal on the basis of the given information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  to reach the final goal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subgoal value is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subgoal topic, %1, is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But you didn&apos;t write down the value for the topic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to figure out the value to the subgoal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find out the final solution now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All your subgoals are right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The topic of the final goal is right, too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But you didn&apos;t write down the value for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to figure out the value now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final solution is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But the value for %1 is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to figure out the value again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulation! Do you want to try another problem?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 is %2  (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You think the goal of this problem is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final solution is still unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final solution you find is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given information you extracted from the problem includes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subgoals you calculated as intermediate steps include: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaText</name>
    <message>
        <source>mean = total-scores / number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sd = square root of variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variance = sum-squares / number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sum-squares = total-squares - mean * mean * number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-score from the table, for percent-below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-score = (score - mean) / sd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-score2 from the table, for percent-below2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-score2 = (score2 - mean2) / sd2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-score2 = z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t-score = mean2 + sd2 * z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t-score = 50 + 10 * z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-below = 1 - percent-above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-below from the table, for z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-below2 = 1 - percent-above2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-below2 from the table, for z-score2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-above = 1 - percent-below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-above2 = 1 - percent-below2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>score = z-score * sd + mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-between = difference of percent-below and percent-below2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuidanceText</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to practise problem %1 again with new numbers?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your progress could not be saved in the user record file %1: %2.

Do you want to exit without saving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data form %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank has no problem of %1, the kind wanted next; problem %2 is shown instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No variant of problem %1 could be made. Try another problem.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>Hint: write decimals with a point: {point}, not {typed}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your {topic} is the area below, not above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your {topic} is the area above, not below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your {topic} is the area outside, not between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your {topic} has the wrong sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your {topic} has the sign of the z-score flipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your {topic} has the mean and the sd swapped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your sd is the variance; the sd is its square root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your {topic} uses the variance where the sd belongs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your variance is the sd; square the sd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your {topic} divides by n - 1; here divide by n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: enter a percentage as a proportion: {proportion}, not {value}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your {topic} is the z-score; work on from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: your {topic} leaves the deviation undivided by the sd.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s-score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-between</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolvingText</name>
    <message>
        <source>it comes only from score data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it comes only from score data, in a problem whose type is not M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give it, or score data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give %1, %2 and %3, or %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the problem neither gives it nor has the score data to work it out from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the problem does not give it, and the tutor cannot work it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given %1 is %2; it must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given %1 is %2; a percentage is written as a proportion from 0 to 1 (.10 for 10 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step &quot;%1&quot; needs %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step &quot;%1&quot; is not defined: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, and the mean divides by it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the variance is negative, and it has no square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the variance is 0, so the sd would be 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, and the variance divides by it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a standard deviation needs at least two scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scores of the data are all the same, so the sd would be 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, and the table has a z-score only for a proportion between 0 and 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2; it must be above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, beyond the normal table (-4 to 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goal %1 is also given, so there is nothing to work out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tutor has no formula for the goal %1, so it cannot work it out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem has no goal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The normal table refuses a value of the solution: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tutor cannot solve problem %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VariantText</name>
    <message>
        <source>There is no problem to vary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This problem names none of its numbers through markers such as {mean}, so it has no variants.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
