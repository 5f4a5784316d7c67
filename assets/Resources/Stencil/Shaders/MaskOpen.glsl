// Stencil masks are open where a pixel's red is 255, read pixel for pixel, unfiltered, so the
// painted picture and the coverage counted on the CPU agree exactly.
uniform sampler2D _MaskTex;
float MaskOpen(vec2 uv) {
  ivec2 size = textureSize(_MaskTex, 0);
  ivec2 texel = clamp(ivec2(floor(uv * vec2(size))), ivec2(0), size - 1);
  return texelFetch(_MaskTex, texel, 0).r > 254.5 / 255.0 ? 1.0 : 0.0;
}
