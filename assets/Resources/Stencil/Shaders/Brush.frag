// A brush stamp: its alpha comes from the texture.
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() {
  vec4 t = texture(_MainTex, v_UV);
  o_Color = vec4(_Color.rgb * v_Color.rgb, _Color.a * v_Color.a * t.r * t.a);
}
