// Turns the hue by fhue degrees, then adds saturation and brightness; 0 changes nothing, and both run from -1 to 1.
precision mediump float;

uniform sampler2D u_texture;
uniform float brightness;
uniform float fhue;
uniform float saturation;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);

    // A change of hue is a rotation about the axis of greys.
    vec3 greys = normalize(vec3(1.0));
    vec3 grey = greys * dot(greys, texel.rgb);
    float angle = radians(fhue);
    vec3 tint = (texel.rgb - grey) * cos(angle) + cross(greys, texel.rgb) * sin(angle);
    vec3 color = clamp(grey + tint * (1.0 + saturation), 0.0, texel.a);

    vec3 extreme = vec3(brightness > 0.0 ? texel.a : 0.0);
    gl_FragColor = vec4(mix(color, extreme, abs(brightness)), texel.a) * v_color;
}
