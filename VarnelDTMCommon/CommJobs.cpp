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

// No lock can be held while the frame hears of a new state, so a connection may come or go in the
// meantime. Whoever has acted on an outdated count goes round again.
void FollowConnections(IJobEnvironment& environment) {
  using enum DtmState;
  IDTMStatus& dtm = *environment.GetOwner();
  const auto isConnected = [&] { return environment.GetConnectionList()->CountOpen() > 0; };
  bool connected = false;
  do {
    connected = isConnected();
    if (connected) {
      MoveState(dtm, {CommunicationSet}, GoingOnline);
      MoveState(dtm, {GoingOnline}, Online);
    } else {
      MoveState(dtm, {GoingOnline, Online, GoingOffline}, CommunicationSet);
    }
  } while (connected != isConnected());
}
