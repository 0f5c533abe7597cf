#pragma once

#include "Prelude.h"
#include "message/Msg.h"

namespace tarno {

/// One parsed reply or push: a record on success, otherwise the text that says why there is none.
class ResponseResult : public Ref {
    CREATABLE(ResponseResult);
    PROPERTY(Msg, Action);
    /// Only the replies to registering and signing in set it.
    PROPERTY(int, StatusCode);
    PROPERTY(std::string, ErrorMsg);
    PROPERTY(RefPtr<Ref>, Result);

public:
    /// A null text keeps the present one.
    void setErrorMsg(const char* text) {
        if (text) mErrorMsg = text;
    }

    /// The record; null when the reply failed or holds another class.
    template <class Record>
    Record* as() const {
        return dynamic_cast<Record*>(getResult());
    }
};

}  // namespace tarno
