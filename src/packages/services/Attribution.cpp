/*
 * Writes attribution events and ad revenue to the report log.
 */
#include "packages/services/Attribution.h"

namespace Services {

void Attribution::TrackEvent(const std::string& token, std::vector<Parameter> partnerParameters) {
    ReportLog::Append({"attribution", token, std::move(partnerParameters)});
}

void Attribution::TrackAdRevenue(const AdRevenue& revenue) {
    std::vector<Parameter> parameters = {{"amount", revenue.Amount},
                                         {"currency", revenue.Currency},
                                         {"network", revenue.Network},
                                         {"unit", revenue.Unit},
                                         {"placement", revenue.Placement}};
    // Compares with an empty text under the same name, so only the value decides. The amount is a
    // number and stays even at zero, while an empty currency is dropped like an empty network.
    std::erase_if(parameters, [](const Parameter& parameter) { return parameter == Parameter{parameter.Name, ""}; });
    ReportLog::Append({"ad revenue", revenue.Source, std::move(parameters)});
}

}  // namespace Services
