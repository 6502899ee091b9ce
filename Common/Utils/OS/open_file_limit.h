#pragma once

// The program holds a descriptor for every camera, file, client and game connection it has open; the usual soft
// limit of 1024 is within reach of a local peer that opens connections. Raises the soft limit of open files to the
// hard limit (no further than the kernel lets a process go) and logs it at debug level; a refusal is one warning
// and the limit stays as it was.
void raise_open_file_limit();
