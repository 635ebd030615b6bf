// Which of the vector instructions the fast paths use this processor has, each looked for once,
// and the one switch that sends every fast path its plain way.
#pragma once

namespace platform {

// SSSE3, whose byte shuffle picks the bytes of a sixteen-byte register by a register of picks.
// False on processors other than x86-64, which the fast paths leave to their plain forms.
bool ProcessorHasSsse3();

// AVX2: 32-byte registers whose two sixteens shuffle apart in one go, and eight 32-bit lanes of
// arithmetic. False on processors other than x86-64.
bool ProcessorHasAvx2();

// AVX-512 with its byte permutes (VBMI): 64-byte registers whose bytes are picked by a register
// of picks from one register or from a pair. False on processors other than x86-64, and in the
// Windows build, whose compiler does not align the stack for the registers it keeps there.
bool ProcessorHasAvx512Vbmi();

// While on, the three above say false, so that every fast path takes its plain form, as on a
// processor without vector instructions: to the same pictures and the same race. Off unless
// turned on here or by RINGROAD_PLAIN_PATHS=1 in the environment, which the test suites use to
// run the plain forms on any machine.
void UsePlainPaths(bool plain);
bool PlainPathsInUse();

}  // namespace platform
