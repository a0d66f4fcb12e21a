#pragma once
// The right half of the rainbow chest's bottom lock for the left half: each opens
// the lock only with the other right, and the right half reads the left's class,
// so the left reaches the right through this alone (InputRight.cpp answers it).
class InputRightAnswer {
public:
    // The right half shows its answer.
    static bool isEntered();
};
