#pragma once

// From now on the kernel refuses every hard link this process asks for, as a
// sandbox does that lets a program give its files no second name: link and
// linkat fail with EPERM, everything else goes on as before. There is no way
// back, so only for a child process (inChildProcess). False when it could not
// be set up.
bool refuseHardLinks();
