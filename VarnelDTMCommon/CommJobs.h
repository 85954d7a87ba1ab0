// What the controller's jobs have in common.
#pragma once

#include "VarnelDTMCommon/EthernetDTM.h"
#include "VarnelDTMCommon/HartFrames.h"
#include "fendral/Base/BaseException.h"
#include "fendral/Jobs/Job.h"

// Sends command 0 to polling address 0. Nothing when no device gives a usable reply.
std::optional<HartIdentification> IdentifyDevice(EthernetDTM& link, ChannelPosition position);

// The exception that makes a job answer with a communication-error document.
CBaseException MakeCommunicationError(const Location& method, CommunicationError error,
                                      IJobEnvironment& environment);

// Changes the DTM's state if it is one of those given. The frame's thread may change it at the same
// moment, which is no reason for a job to fail, so a refusal is only logged.
void MoveState(IDTMStatus& dtm, DtmStates from, DtmState to);

// Takes the DTM online while it has an open connection, and offline when it has none. A DTM whose
// communication has been released stays where it is. Any thread may call it.
void FollowConnections(IJobEnvironment& environment);
