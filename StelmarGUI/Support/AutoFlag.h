// Keeps a flag set until the scope is left in any way.
#pragma once

class CAutoFlag {
 public:
  [[nodiscard]] explicit CAutoFlag(bool& flag) : flag_(flag) { flag_ = true; }
  CAutoFlag(const CAutoFlag&) = delete;
  ~CAutoFlag() { flag_ = false; }

 private:
  bool& flag_;
};
