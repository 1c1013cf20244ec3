#version 300 es
// The sun's depth map needs only depth.

precision lowp float;

void main() {}
