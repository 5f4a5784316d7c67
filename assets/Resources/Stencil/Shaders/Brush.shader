{
  "renderQueue": 3000, "blend": "Alpha", "cull": "Off", "zWrite": false, "zTest": false,
  "fragment": ["Brush.frag"],
  "properties": [
    {"name": "_Color", "type": "Color", "default": [1, 1, 1, 1]},
    {"name": "_MainTex", "type": "Texture", "default": "White"}
  ]
}
