#pragma once

// Ignores SIGPIPE for the whole process, once: a write to a closed pipe or socket must fail, not end the process.
void ignore_sigpipe_once() noexcept;
