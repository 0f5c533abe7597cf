#pragma once

#include "message/Records.h"

namespace tarno {

/// One of the player's tasks.
class TaskInfoBean : public Ref {
    CREATABLE(TaskInfoBean);
    PROPERTY(int, TaskId);
    PROPERTY(int, TaskState);

public:
    /// Claimed tasks never reach a list.
    enum : int { kInProgress = 1, kClaimable = 2, kClaimed = 3 };
};

/// All the tasks that the player has open.
class GetTaskListReceiveInfo : public Ref {
    CREATABLE(GetTaskListReceiveInfo);
    PROPERTY(int, TaskNum);
    PROPERTY(RefVector<TaskInfoBean>, TaskArray);
};

/// What a task pays.
class TaskAwardBean : public Ref {
    CREATABLE(TaskAwardBean);
    /// Not on the wire.
    PROPERTY(std::string, Key);
    PROPERTY(int, Exp);
    PROPERTY(int, Money);
    PROPERTY(int, ShengWang);
    PROPERTY(int, ShengWangBi);
    PROPERTY(RefVector<Item>, ItemArray);
};

/// The reply to claiming a task's award.
class TaskAwardReceiveInfo : public Ref {
    CREATABLE(TaskAwardReceiveInfo);
    PROPERTY(RefPtr<TaskAwardBean>, TaskAwardBean);
};

}  // namespace tarno
