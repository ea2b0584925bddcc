# Tests of the escopo screens (paths relative to tests/pcmso).
