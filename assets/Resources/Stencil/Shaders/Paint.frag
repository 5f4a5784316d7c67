// A painted canvas: paint where _MainTex is painted (its alpha) and the mask is open.
uniform vec4 _PaintColor;
uniform sampler2D _MainTex;
void main() {
  float paint = texture(_MainTex, v_UV).a;
  float open = MaskOpen(v_UV);
  o_Color = vec4(_PaintColor.rgb, _PaintColor.a * paint * open * v_Color.a);
}
