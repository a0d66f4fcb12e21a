#pragma once
// Fresh tables and an empty main-thread queue owned by the test thread, for the
// callbacks' effects with or without a VM.
#include "../Common/TableTestFixture.h"
#include "Platform/NativeCallbacks.h"
#include "engine/MainThread.h"

class NativeCallbacksFixture : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        engine::MainThread::adoptCurrentThread();
        engine::MainThread::clear();
    }
    void TearDown() override {
        NativeCallbacks::setShowFrameLayerHandler(nullptr);
        engine::MainThread::clear();
        TableTest::TearDown();
    }
};
