#pragma once

class MedianReporter;

// Prints the start-up medians of the program and of a bare Qt window, and
// their ratio, when both ran.
void printStartupSummary(const MedianReporter &reporter);
