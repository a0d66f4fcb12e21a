#pragma once
// The green box for the merry-go-round, which opens it: the box reads the ride's
// ids, so the ride reaches the box through this alone (GreenBox.cpp makes it).
class ObjectLayer;

class GreenBoxOpener {
public:
    static ObjectLayer* create();
};
