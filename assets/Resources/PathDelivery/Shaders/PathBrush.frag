// One stamp of a path: the path's colour where the brush picture shows.
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() {
  vec4 t = texture(_MainTex, v_UV);
  o_Color = vec4(_Color.rgb, _Color.a * t.a);
}
