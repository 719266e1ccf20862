#pragma once

// Closes the window that the window benchmarks keep open between runs. Qt's application object
// must go before the program's static objects do, so main calls this before it returns.
void CloseBenchmarkWindow();
