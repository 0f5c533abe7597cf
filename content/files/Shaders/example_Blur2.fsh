// A Gaussian blur over five by five samples that lie blurSize apart.
precision mediump float;

uniform sampler2D u_texture;
uniform vec2 blurSize;
uniform vec4 substract;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float x = -2.0; x <= 2.0; x += 1.0) {
        for (float y = -2.0; y <= 2.0; y += 1.0) {
            float weight = exp(-(x * x + y * y) / 2.0);
            sum += texture2D(u_texture, v_texCoord + blurSize * vec2(x, y)) * weight;
            total += weight;
        }
    }
    gl_FragColor = (sum / total - substract) * v_color;
}
