# Screen tests of the action schedules (relative to tests/documents).
