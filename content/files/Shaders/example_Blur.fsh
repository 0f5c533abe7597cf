// A motion blur: the picture stays readable over a trail that reaches blurSize to either side.
precision mediump float;

uniform sampler2D u_texture;
uniform vec2 blurSize;
uniform vec4 substract;
varying vec2 v_texCoord;
varying vec4 v_color;

const float kReach = 6.0;
const float kSharpShare = 0.8;

void main() {
    vec4 sum = vec4(0.0);
    for (float i = -kReach; i <= kReach; i += 1.0) {
        sum += texture2D(u_texture, v_texCoord + blurSize * (i / kReach));
    }
    vec4 sharp = texture2D(u_texture, v_texCoord) * kSharpShare;
    gl_FragColor = (sharp + sum / (2.0 * kReach + 1.0) * (1.0 - sharp.a) - substract) * v_color;
}
