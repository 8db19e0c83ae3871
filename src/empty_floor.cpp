// A floor that has no sources yet still makes a library.
