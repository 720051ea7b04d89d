#pragma once
// What the frame-time overlay switches into timing mode while it is enabled (the team AI): the
// overlay finds these on the loaded scenes' components without knowing their classes.
class IFpsDebugClient {
 public:
  virtual ~IFpsDebugClient() = default;
  virtual void EnableFpsDebug(bool on) = 0;
};
