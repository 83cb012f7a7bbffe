{
  "name": "DebugActionItem",
  "root": {
    "components": [
      {
        "type": "Rect",
        "fields": {
          "minAnchor": [
            0.5,
            1
          ],
          "maxAnchor": [
            0.5,
            1
          ],
          "sizeDelta": [
            520,
            90
          ]
        }
      },
      {
        "type": "Image",
        "fields": {
          "sprite": "Texture/UI/button_green",
          "hitTarget": true
        }
      },
      {
        "type": "Button"
      }
    ],
    "children": [
      {
        "name": "Text",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0,
                0
              ],
              "maxAnchor": [
                1,
                1
              ],
              "sizeDelta": [
                0,
                0
              ]
            }
          },
          {
            "type": "Label",
            "fields": {
              "text": "",
              "fontSize": 34,
              "alignment": 4
            }
          }
        ]
      }
    ]
  }
}
