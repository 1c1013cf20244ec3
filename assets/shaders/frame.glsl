// What every program knows of the frame, set once per camera (uniform block binding 0).
layout(std140) uniform Frame {
    mat4 u_viewProj;
    mat4 u_shadowMatrix;
    vec4 u_cameraPos;
    vec4 u_sunDir;        // towards the sun; w: 1 when there is a sun
    vec4 u_sunColor;      // colour times intensity
    vec4 u_ambientSky;
    vec4 u_ambientGround;
    vec4 u_fogColor;
    vec4 u_fogParams;     // start, end, 1 / (end - start), 1 when on
    vec4 u_shadowParams;  // strength, texel size (0..1 of the map), normal offset (world units), 1 when on
    vec4 u_skyColor;
    vec4 u_skyHorizon;
    vec4 u_skyGround;
    vec4 u_pointCount;    // x: how many point lights
    vec4 u_pointPos[8];   // xyz, 1 / range
    vec4 u_pointColor[8];
};
