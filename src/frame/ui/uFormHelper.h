#pragma once

// Sizes in code are designed at 96 dpi: value × pixels per inch div 96.
int scaleDPI(int n);
int scaleDPI(int n, int dpi);
// The screen's pixels per inch; tests may fix it (0 = ask the screen again).
int screenDpi();
void setScreenDpi(int dpi);
