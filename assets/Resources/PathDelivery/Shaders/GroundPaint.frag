// The painted paths on the ground, each in its own colour. Stamps blend over a clear canvas, so
// the canvas holds colour times coverage: dividing by coverage gives the path's colour back.
// _PaintColor lifts every path towards it (black leaves them as painted).
uniform vec4 _PaintColor;
uniform sampler2D _MainTex;
void main() {
  vec4 paint = texture(_MainTex, v_UV);
  vec3 colour = clamp(paint.rgb / max(paint.a, 0.0001) + _PaintColor.rgb, 0.0, 1.0);
  o_Color = vec4(colour, paint.a * 0.9 * v_Color.a);
}
