#pragma once
// The messages that refuse a key where its screen is not available. Each
// waits for any key and beeps once when the sound is on.
void RefuseCommandEntry();
void RefuseColours();
void RefusePrintAll();
