{
  "renderQueue": 3000, "blend": "Alpha", "cull": "Off", "zWrite": false,
  "fragment": ["GroundPaint.frag"],
  "properties": [
    {"name": "_PaintColor", "type": "Color", "default": [0, 0, 0, 1]},
    {"name": "_MainTex", "type": "Texture", "default": "Black"}
  ]
}
