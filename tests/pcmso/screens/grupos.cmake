# Tests of the grupos screens (paths relative to tests/pcmso).
