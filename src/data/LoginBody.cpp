/*
 * Writes the login fields in a fixed order ahead of those from Body::WriteJson, passing the
 * optional strings through Text and putting appBuildNum as a plain number.
 */
#include "data/LoginBody.h"

void LoginBody::WriteJson(nlohmann::ordered_json& json) const {
    Put(json, "type", Text(type));
    Put(json, "id", Text(id));
    Put(json, "deviceId", Text(deviceId));
    Put(json, "thirdtoken", Text(thirdtoken));
    Put(json, "appid", Text(appid));
    Put(json, "time", Text(time));
    Put(json, "sign", Text(sign));
    Put(json, "pver", Text(pver));
    Put(json, "device", Text(device));
    Put(json, "gaid", Text(gaid));
    Put(json, "ip", Text(ip));
    Put(json, "country", Text(country));
    Put(json, "appBuildNum", appBuildNum);
    Body::WriteJson(json);
}
