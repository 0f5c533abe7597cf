/*
 * Requests the task list, claims awards and reports guide progress, and parses the replies. The
 * list reply and the refresh message share one reader, so both give a `GetTaskListReceiveInfo`.
 */
#include "message/TaskMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

namespace {

void readTasks(IMessageData& body, GetTaskListReceiveInfo& tasks) {
    tasks.setTaskArray(ServerMessageParser::parseTaskList(body));
    // The count comes from the list just stored, so this must follow `setTaskArray`: three parsed
    // tasks give 3, and an empty list gives 0.
    tasks.setTaskNum(static_cast<int>(tasks.getTaskArray().size()));
}

}  // namespace

void ServerMessageSender::sendGetTaskListMessage(SocketConnect* connection) {
    request(connection, Msg::TaskList);
}

ResponseResult* ServerMessageParser::getTaskList(IMessageData& body) {
    return reply<GetTaskListReceiveInfo>(body, readTasks);
}

// A refresh has the same body as a requested list, so a change to `readTasks` affects both.
ResponseResult* ServerMessageParser::taskRefresh(IMessageData& body) {
    return getTaskList(body);
}

void ServerMessageSender::sendTaskAwardLinQuMessage(SocketConnect* connection, int taskId) {
    request(connection, Msg::ClaimTask, taskId);
}

ResponseResult* ServerMessageParser::taskAwardLinQu(IMessageData& body) {
    using R = TaskAwardReceiveInfo;
    using E = TaskAwardBean;
    // The award is a record nested in the reply: four numbers, then the list of items.
    return statusReply<R>(
        body, field(&R::setTaskAwardBean, record<E>(&E::setExp, &E::setMoney, &E::setShengWang,
                                                    &E::setShengWangBi, list(&E::setItemArray, parserItem))));
}

void ServerMessageSender::sendUpdateGuideMessage(SocketConnect* connection, int mainGuideId, int stepId) {
    request(connection, Msg::GuideProgress, mainGuideId, stepId);
}

// No record type is named here, because the reply has no fields to store.
ResponseResult* ServerMessageParser::updateGuideInfo(IMessageData& body) {
    return statusReply(body);
}

}  // namespace tarno
