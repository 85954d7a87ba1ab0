#include "VarnelDTMCommon/CommJobs.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Xml/CommunicationErrorDocument.h"

std::optional<HartIdentification> IdentifyDevice(EthernetDTM& link, ChannelPosition position) {
  const auto reply =
      link.Transact(position, *BuildHartRequest(kReadUniqueIdentifier, {}, std::nullopt));
  return reply ? ParseHartIdentification(*reply) : std::nullopt;
}

CBaseException MakeCommunicationError(const Location& method, CommunicationError error,
                                      IJobEnvironment& environment) {
  return CBaseException(method, ErrorCode::CommunicationError,
                        BuildCommunicationError(error, environment.GetOwnerName()));
}

void MoveState(IDTMStatus& dtm, DtmStates from, DtmState to) {
  RunLogged(&dtm, [&] {
    if (from.Contains(dtm.GetState())) {
      dtm.SetState(to);
    }
  });
}
