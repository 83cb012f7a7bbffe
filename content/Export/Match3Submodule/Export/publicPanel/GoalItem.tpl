{
  "name": "GoalItem",
  "root": {
    "components": [
      {
        "type": "Rect",
        "fields": {
          "minAnchor": [
            0.5,
            0.5
          ],
          "maxAnchor": [
            0.5,
            0.5
          ],
          "sizeDelta": [
            140,
            170
          ],
          "anchoredPos": [
            0,
            0
          ]
        }
      },
      {
        "type": "Image",
        "fields": {
          "hitTarget": false,
          "sprite": "Texture/UI/goal_slot"
        }
      }
    ],
    "children": [
      {
        "name": "TargetImage",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0.5,
                0.5
              ],
              "maxAnchor": [
                0.5,
                0.5
              ],
              "sizeDelta": [
                104,
                104
              ],
              "anchoredPos": [
                0,
                20
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "hitTarget": false,
              "sprite": "Match3Submodule/Export/Texture/public/fetureIcon_red"
            }
          }
        ]
      },
      {
        "name": "TargetText",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0.5,
                0.5
              ],
              "maxAnchor": [
                0.5,
                0.5
              ],
              "sizeDelta": [
                130,
                50
              ],
              "anchoredPos": [
                0,
                -55
              ]
            }
          },
          {
            "type": "Label",
            "fields": {
              "text": "",
              "fontSize": 40,
              "alignment": 4,
              "color": [
                1,
                1,
                1,
                1
              ]
            }
          }
        ]
      }
    ]
  }
}
