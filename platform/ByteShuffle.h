// Whether the processor can shuffle the bytes of a sixteen-byte register by a register of picks.
#pragma once

namespace platform {

// True on an x86-64 processor with SSSE3, looked for once; false on other processors, which
// the shuffling paths leave to their plain forms.
bool ProcessorShufflesBytes();

// True on an x86-64 processor with AVX2, which shuffles the two sixteens of a 32-byte register
// apart in one go, looked for once; false on other processors.
bool ProcessorShufflesPairs();

}  // namespace platform
