// The states of the FDT state chart, and sets of them for the tables that depend on the state.
#pragma once

#include <initializer_list>

enum class DtmState {
  Up,
  NewCreated,
  NewEnabled,
  ExistingCreated,
  Running,
  Configured,
  GoingOffline,
  Online,
  GoingOnline,
  Destroyed,
  CommunicationSet,
  Zombie,
};

class DtmStates {
 public:
  constexpr DtmStates(std::initializer_list<DtmState> states) {
    for (const DtmState state : states) {
      bits_ |= Bit(state);
    }
  }

  constexpr bool Contains(DtmState state) const { return (bits_ & Bit(state)) != 0; }

  constexpr DtmStates operator|(DtmState state) const {
    DtmStates more = *this;
    more.bits_ |= Bit(state);
    return more;
  }

 private:
  static constexpr unsigned Bit(DtmState state) {
    return state >= DtmState::Up && state <= DtmState::Zombie ? 1u << static_cast<int>(state) : 0;
  }

  unsigned bits_ = 0;
};

inline constexpr DtmStates kWithCommunication = {DtmState::CommunicationSet, DtmState::GoingOnline,
                                                 DtmState::Online, DtmState::GoingOffline};
inline constexpr DtmStates kFromConfigured = kWithCommunication | DtmState::Configured;
inline constexpr DtmStates kFromRunning = kFromConfigured | DtmState::Running;
