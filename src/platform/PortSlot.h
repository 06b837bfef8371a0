#pragma once

// Holds the implementation a port currently uses: the real one, or a stand-in a test installed.
template <class Port>
class PortSlot {
 public:
  explicit PortSlot(Port* real) : real_(real), current_(real) {}
  Port& get() const { return *current_; }
  // nullptr restores the real implementation; returns the one that was installed.
  Port* set(Port* port) {
    Port* old = current_;
    current_ = port ? port : real_;
    return old;
  }

 private:
  Port* real_;
  Port* current_;
};
