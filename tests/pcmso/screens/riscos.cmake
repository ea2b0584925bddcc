# Tests of the riscos screens (paths relative to tests/pcmso).
