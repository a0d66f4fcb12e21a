#pragma once
// The toy train for the tricycle, which opens it: the train reads the tricycle's
// ids, so the tricycle reaches it through this alone (TricycleTrain.cpp makes it).
class ObjectLayer;

class TricycleTrainOpener {
public:
    static ObjectLayer* create();
};
