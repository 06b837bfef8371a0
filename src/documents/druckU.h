#pragma once

// True when the system has a usable default printer. A missing printer, a failing printer query
// and the XPS document writer count as none: the user is told so and the result is false. Every
// print command asks this first and prints nothing on false.
bool druckerVorhanden_und_OK();
