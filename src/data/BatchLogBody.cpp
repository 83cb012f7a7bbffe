/*
 * Turns the items into text and takes the time at construction, so later cache changes cannot
 * alter the request; its own fields are written before the base's.
 */
#include "data/BatchLogBody.h"

#include "core/CommonUtil.h"

BatchLogBody::BatchLogBody(std::string name, const nlohmann::ordered_json& items)
    : Body(std::move(name)),
      logStr(Dump(items)),
      localTime(std::to_string(CommonUtil::GetTimeStamp(false))) {}

void BatchLogBody::WriteJson(nlohmann::ordered_json& json) const {
    Put(json, "logStr", Text(logStr));
    Put(json, "localTime", Text(localTime));
    Body::WriteJson(json);
}
