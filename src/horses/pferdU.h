#pragma once

// Horse data helpers shared by the windows of several subsystems.

// Colour of a horse status (zpferdestatus.farbe); 0 when there is no such status.
int pferdStatusFarbe(int status);
