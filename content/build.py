"""Builds content/ into the given folder."""
