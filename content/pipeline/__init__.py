"""The steps of the content build."""
