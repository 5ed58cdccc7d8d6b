// Parses rspunkte's command line and runs the command that it names.
#pragma once

namespace RSKommandozeile {

// The exit code: the command's, or that of a usage error after its German message. Errors in the
// data or input escape as TEingabeFehler and the core's own exceptions.
int BefehlszeileAusfuehren(int argc, char** argv);

} // namespace RSKommandozeile
