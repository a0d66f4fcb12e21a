#pragma once
// The views the managers build without knowing them: the content layer of every
// scene type, the tutorial, the hint card and the memo pad. The launch fills the
// table before the first scene; a test or a benchmark that builds scenes without a
// launch fills it first.
class ViewTable {
public:
    // Every entry, again on each call.
    static void fill();
};
