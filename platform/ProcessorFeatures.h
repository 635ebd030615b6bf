// Which of the vector instructions the fast paths use this processor has, each looked for once.
#pragma once

namespace platform {

// SSSE3, whose byte shuffle picks the bytes of a sixteen-byte register by a register of picks.
// False on processors other than x86-64, which the fast paths leave to their plain forms.
bool ProcessorHasSsse3();

// AVX2: 32-byte registers whose two sixteens shuffle apart in one go, and eight 32-bit lanes of
// arithmetic. False on processors other than x86-64.
bool ProcessorHasAvx2();

}  // namespace platform
